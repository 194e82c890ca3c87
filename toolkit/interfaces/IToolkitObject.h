// IToolkitObject.h — the one polymorphic root of the toolkit's service interfaces, so that "does this object also
// implement that interface" is a std::dynamic_pointer_cast. Interfaces derive from it virtually: an object that
// implements several of them has one root.
#pragma once

namespace toolkit {

class IToolkitObject {
public:
    virtual ~IToolkitObject() = default;
};

}  // namespace toolkit
