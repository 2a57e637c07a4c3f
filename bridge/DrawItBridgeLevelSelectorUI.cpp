/*
 * Fills a grid with picture cells, sizes them to the grid's width and turns presses into game
 * flow. Start wires the buttons and builds the cells, while Update keeps trying the layout until
 * it has succeeded once. Which pictures are locked depends on the player's level and on unlocks
 * saved per picture. The click handlers test their references when they fire, because the gallery
 * or the cell may be gone by then.
 */
#include "bridge/DrawItBridgeLevelSelectorUI.h"

#include <string>

#include "bridge/DrawItBridgeLevelCell.h"
#include "bridge/DrawItBridgeSettings.h"
#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelData.h"
#include "engine/core/Report.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CacheManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ObjectExtensions.h"

namespace {

constexpr const char* kLevelIndexKey = "drawIt_level_Idx";

}  // namespace

DrawItBridgeLevelSelectorUI::DrawItBridgeLevelSelectorUI(View view, std::shared_ptr<const DrawItBridgeSettings> bridgeSettings,
                                                         std::shared_ptr<const DrawItGameSettings> settings)
    : _levelCell(std::move(view.levelCell)),
      _backButton(view.backButton),
      _playButton(view.playButton),
      _gridGroup(view.gridGroup),
      _bridgeSettings(bridgeSettings ? std::move(bridgeSettings) : std::make_shared<const DrawItBridgeSettings>()),
      _settings(settings ? std::move(settings) : std::make_shared<const DrawItGameSettings>()) {}

void DrawItBridgeLevelSelectorUI::OnEnable() {
    // SetupLayout can't work without this transform. It is kept once found, so opening the gallery
    // again skips the lookup.
    if (_gridGroup && !_gridGroupRectTransform) _gridGroupRectTransform = _gridGroup->gameObject().GetComponent<RectTransform>();
    Report::Write("gallery", {{"opened", true}});
}

void DrawItBridgeLevelSelectorUI::Start() {
    Ref<DrawItBridgeLevelSelectorUI> self(this);
    if (_backButton) _backButton->onClick().Add([self] {
            if (self) self->BackButtonPressed();
        });
    if (_playButton) _playButton->onClick().Add([self] {
            if (self) self->PlayButtonPressed();
        });
    SetupData();
}

void DrawItBridgeLevelSelectorUI::Update() {
    if (!_isSetup) SetupLayout();
}

// Pictures up to the stored level are open, and later ones need a saved unlock of their own. At
// level 4, indexes 0 to 4 are open and index 5 depends on its entry, where 0 means locked.
bool DrawItBridgeLevelSelectorUI::IsLocked(int index, const DrawItLevelData& level) const {
    if (index <= CacheManager::GetLevel()) return false;
    return CacheManager::GetDrawItLevel(std::string(DrawItLevelIdName(level.Id))) == 0;
}

void DrawItBridgeLevelSelectorUI::SetupData() {
    if (!_gridGroup) return;
    Transform& grid = _gridGroup->transform();
    // Whatever already sits under the grid is removed first, so the old cells don't stay beside
    // the new ones.
    for (Transform* child : grid.children()) GameObject::Destroy(&child->gameObject());
    const auto* persistence = ObjectExtensions::DrawItDataPersistenceManager(this);
    const auto boards = persistence ? persistence->LoadDrawItLevelsData() : DrawItDataPersistenceManager::Boards{};
    int i = 0;
    for (const auto& level : _settings->Levels) {
        DrawItBridgeLevelCell* cell = Instantiate(_levelCell, &grid);
        if (!cell || !level) {
            // A skipped entry still uses up its number, so Index remains the position in the level
            // list that OnDrawPressed stores.
            ++i;
            continue;
        }
        cell->Index = i;
        Ref<DrawItBridgeLevelSelectorUI> self(this);
        Ref<DrawItBridgeLevelCell> pressed(cell);
        if (Button* button = cell->GetButton()) button->onClick().Add([self, pressed] {
                if (self && pressed) self->OnDrawPressed(*pressed);
            });
        const auto board = boards.find(level->Id);
        // A picture without a saved board gets null progress and is drawn grey. A found board is
        // copied, because the cell keeps it longer than this local map lives.
        auto progress = board == boards.end() ? nullptr : std::make_shared<const DrawItBridgeLevelCell::Progress>(board->second);
        cell->Setup(level, std::move(progress), IsLocked(i, *level));
        ++i;
    }
    AddComingSoonCells(i);
}

// Tops the gallery up to the minimum: with 9 pictures and a minimum of 12, at most 3 cells are
// added, and with 12 pictures none. A null texture gives no cell but still counts as one of them.
void DrawItBridgeLevelSelectorUI::AddComingSoonCells(int pictures) {
    const auto& comingSoon = _bridgeSettings->ComingSoonDraws();
    for (int j = 0; pictures + j < _bridgeSettings->MinimumNumberOfDraws() && j < static_cast<int>(comingSoon.size()); ++j) {
        if (!comingSoon[j]) continue;
        if (DrawItBridgeLevelCell* cell = Instantiate(_levelCell, &_gridGroup->transform()))
            cell->SetupWithTemporaryContent(Sprite::Create(comingSoon[j]));
    }
}

void DrawItBridgeLevelSelectorUI::SetupLayout() {
    // Returning here leaves _isSetup false, so Update tries again on its next call.
    if (!_gridGroup || !_gridGroupRectTransform) return;
    const float w = _gridGroupRectTransform->size().x;
    const float a = w * _gridSpacingMultiplier;
    // The gaps come off the width before it is shared out. For w = 300, a is 15 and side is (300 -
    // 2 * 15) / 3 = 90, so three cells and two gaps fill the row exactly.
    const float side = (w - a * static_cast<float>(_drawsPerRow - 1)) / static_cast<float>(_drawsPerRow);
    _gridGroup->SetCellSize({side, side});
    _gridGroup->SetSpacing({a, a});
    _isSetup = true;
}

void DrawItBridgeLevelSelectorUI::BackButtonPressed() {
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->RetryLevel();
}

void DrawItBridgeLevelSelectorUI::PlayButtonPressed() {
    GameManager* game = ObjectExtensions::GameManager(this);
    if (!game) return;
    // Only from the menu is a level started directly; in any other state the current one is
    // retried and the gallery is not hidden here.
    if (game->GameState() != GameState::Menu) {
        game->RetryLevel();
        return;
    }
    gameObject().SetActive(false);
    game->StartLevel();
}

void DrawItBridgeLevelSelectorUI::OnDrawPressed(const DrawItBridgeLevelCell& cell) {
    // The index is stored before DrawIt is called, so the choice is already in place when the game
    // manager takes over.
    PlayerPrefs::SetInt(kLevelIndexKey, cell.Index);
    Report::Write("gallery", {{"picked", true}, {"index", cell.Index}});
    if (GameManager* game = ObjectExtensions::GameManager(this)) game->DrawIt();
}
