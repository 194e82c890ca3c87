// GitLabFileDownloader.h — fetches one file of a repository from a remote file store's programming interface:
// GET <API_URL><repo>/repository/files/<path>/raw?ref=<branch>, the three parts percent-encoded ("/" too).
//
// A token goes in the "PRIVATE-TOKEN" header, and only over https (plain http only to this machine, for tests);
// redirects are followed by hand, and only to the same scheme, host and port. A request times out after 30 s.
// Failures are written to the engine's error log; what cannot reach a server comes back as status 500.
#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/net/HttpClient.h"

namespace toolkit {

class GitLabFileDownloader {
public:
    static constexpr const char* kDefaultApiUrl = "https://gitlab.example.com/api/v4/projects/";
    static constexpr int kTimeoutMs = 30000;
    static constexpr int kMaxRedirects = 10;

    // `apiUrl` ends in "/".
    GitLabFileDownloader(std::string repoId, std::string filePath, std::string branch, std::string token,
                         std::string apiUrl = kDefaultApiUrl);

    // The downloader must outlive the returned tasks.
    engine::Task<engine::HttpResponse> DownloadFile();
    engine::Task<engine::HttpResponse> GetRequest(std::string url);

    // The address DownloadFile asks for; throws std::invalid_argument for a part with control characters.
    std::string FileUrl() const;

    std::string API_URL;
    std::string RepoId;
    std::string FilePath;
    std::string Branch;
    std::string Token;
};

}  // namespace toolkit
