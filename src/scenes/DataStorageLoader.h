#pragma once

#include "platform/core/Component.h"

namespace Brivo::Kickline::Catalog {

class DataStorage;
class LeagueControl;

/// Scene component that loads the profile and then the World Cup state from the settings store
/// when it starts. A null reference is skipped. It does nothing per frame.
class DataStorageLoader : public kl::Component {
public:
    DataStorage* m_DataStorage = nullptr;
    LeagueControl* m_LeagueControl = nullptr;

    void Start() override;
};

}  // namespace Brivo::Kickline::Catalog
