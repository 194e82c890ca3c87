#!/usr/bin/env bash
# Enciphers the toolkit's SDK-key list into its text asset: the JSON {"keys":[{"_keyName":..,"_key":..},...]}
# read from the file given (or standard input), AES-256-CBC with PKCS#7 padding, Base64, written to
# assets/resources/ToolkitDataFiles/EncryptedKeys.txt. The key and IV are those of EncryptionSettings.json, or of
# ALIENHUNT_SDK_KEYS_KEY and ALIENHUNT_SDK_KEYS_IV when set; neither is printed. Needs jq and openssl.
#
#   scripts/encipher_sdk_keys.sh keys.json
#   echo '{"keys":[]}' | scripts/encipher_sdk_keys.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$root/assets/resources/ToolkitDataFiles"
settings="$folder/EncryptionSettings.json"
out="${ALIENHUNT_SDK_KEYS_OUT:-$folder/EncryptedKeys.txt}"

setting() { jq -er --arg f "$1" '.[$f]' "$settings"; }
key="${ALIENHUNT_SDK_KEYS_KEY:-$(setting key)}"
iv="${ALIENHUNT_SDK_KEYS_IV:-$(setting iv)}"
if ! [[ "$key" =~ ^[[:print:]]{32}$ ]]; then echo "error: the key must be 32 ASCII characters" >&2; exit 1; fi
if ! [[ "$iv" =~ ^[0-9]{16}$ ]]; then echo "error: the IV must be 16 decimal digits" >&2; exit 1; fi

plain="$(cat "${1:-/dev/stdin}")"
if ! jq -e '.keys | type == "array"' >/dev/null <<<"$plain"; then
  echo "error: the input is not a JSON object with a \"keys\" array" >&2
  exit 1
fi
hex() { printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n'; }
# The key goes to openssl on its command line only as hex; the plain text through a pipe.
printf '%s' "$plain" | openssl enc -aes-256-cbc -K "$(hex "$key")" -iv "$(hex "$iv")" -base64 -A > "$out.tmp"
mv "$out.tmp" "$out"
echo "wrote $out" >&2
