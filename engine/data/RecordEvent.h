// RecordEvent.h — a data-asset event that carries a record. Derive a named type per record and register it:
//
//   class TutorialPopupEvent final : public engine::RecordEvent<TutorialPopupData> {
//   public:
//       static void Describe(engine::TypeBuilder<TutorialPopupEvent>& b) {
//       b.Name("framework::TutorialPopupEvent"); }
//   };
#pragma once

#include "engine/data/DataEvent.h"

namespace engine {

template <class T>
class RecordEvent : public DataEvent<const T&> {
public:
    using Record = T;
};

}  // namespace engine
