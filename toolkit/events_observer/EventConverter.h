// EventConverter.h — a place for converters between vendor and bus events; it has no behaviour yet.
#pragma once

namespace toolkit {

class EventConverter {
public:
    EventConverter() = default;
};

}  // namespace toolkit
