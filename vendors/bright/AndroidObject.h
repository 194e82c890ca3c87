// AndroidObject.h — a handle of an object of the Android runtime, as the vendor's bridge hands it out; opaque here.
#pragma once

#include <memory>

namespace vendors {

struct AndroidObject;
using AndroidObjectHandle = std::shared_ptr<AndroidObject>;

}  // namespace vendors
