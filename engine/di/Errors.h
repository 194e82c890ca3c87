// Errors.h — what the dependency-injection container throws. Every message names the types involved.
#pragma once

#include <stdexcept>

namespace engine::di {

class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nothing is bound to the requested contract (or its instance is gone).
class ResolveError : public ContainerError {
public:
    using ContainerError::ContainerError;
};

// A binding that cannot be declared or built: a second binding of a contract, a missing source, ...
class BindingError : public ContainerError {
public:
    using ContainerError::ContainerError;
};

// Creating an instance needs that same instance, through constructors or factories.
class CycleError : public ContainerError {
public:
    using ContainerError::ContainerError;
};

}  // namespace engine::di
