// ConsentInit.h — the base of consent SDK initialisers; the facade hands the first one of its list to the consent
// factory.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace toolkit {

class ConsentInit : public ISDKInit {};

}  // namespace toolkit
