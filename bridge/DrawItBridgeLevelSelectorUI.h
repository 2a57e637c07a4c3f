#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Button;
class DrawItBridgeLevelCell;
class DrawItBridgeSettings;
class DrawItGameSettings;
class DrawItLevelData;
class GridLayoutGroup;
class RectTransform;

// The gallery: one cell per DrawIt picture, then coming-soon cells, laid out in rows. It lives
// inactive in the melting scene; whoever opens it switches it on, and the first time it builds
// its cells.
class DrawItBridgeLevelSelectorUI : public Component {
public:
    struct View {
        Template<DrawItBridgeLevelCell> levelCell;
        Button* backButton = nullptr;
        Button* playButton = nullptr;
        GridLayoutGroup* gridGroup = nullptr;
    };

    DrawItBridgeLevelSelectorUI(View view, std::shared_ptr<const DrawItBridgeSettings> bridgeSettings,
                                std::shared_ptr<const DrawItGameSettings> settings);

    void SetupData();
    void SetupLayout();
    void BackButtonPressed();
    void PlayButtonPressed();
    void OnDrawPressed(const DrawItBridgeLevelCell& cell);

    bool IsSetup() const { return _isSetup; }

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    Template<DrawItBridgeLevelCell> _levelCell;
    Ref<Button> _backButton;
    Ref<Button> _playButton;
    Ref<GridLayoutGroup> _gridGroup;
    float _gridSpacingMultiplier = 0.05f;
    int _drawsPerRow = 3;
    std::shared_ptr<const DrawItBridgeSettings> _bridgeSettings;
    std::shared_ptr<const DrawItGameSettings> _settings;
    bool _isSetup = false;
    Ref<RectTransform> _gridGroupRectTransform;

    bool IsLocked(int index, const DrawItLevelData& level) const;
    void AddComingSoonCells(int pictures);
};
