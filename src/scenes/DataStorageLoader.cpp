/*
 * Loads the profile, then the league state, from Start, so both pointers must be set before then.
 */
#include "scenes/DataStorageLoader.h"

#include "profile/DataStorage.h"
#include "tournament/LeagueControl.h"

namespace Brivo::Kickline::Catalog {

void DataStorageLoader::Start() {
    if (m_DataStorage) m_DataStorage->LoadData();
    if (m_LeagueControl) m_LeagueControl->LoadData();
}

}  // namespace Brivo::Kickline::Catalog
