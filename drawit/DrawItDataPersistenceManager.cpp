#include "drawit/DrawItDataPersistenceManager.h"

DrawItDataPersistenceManager::Board DrawItDataPersistenceManager::LoadDrawItLevelData(DrawItLevelId /*id*/) const {
    return {};
}
