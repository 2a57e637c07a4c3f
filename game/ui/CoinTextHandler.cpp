/*
 * Keeps a label in step with the coin balance. Start writes the current balance at once and
 * subscribes to changes; each change then replaces a running count with a new one towards the
 * latest balance.
 */
#include "game/ui/CoinTextHandler.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/flow/CacheManager.h"

namespace {

// Accepts only text that is a number from end to end: "120" parses, while "+120", "12a", empty
// text and values too large for an int fail. On failure the caller's value stays as it was.
bool ParseWholeNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    int parsed = 0;
    auto [ptr, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || ptr != end) return false;
    value = parsed;
    return true;
}

}  // namespace

void CoinTextHandler::Awake() { _coinsLabel = GetComponent<Text>(); }

void CoinTextHandler::Start() {
    if (_coinsLabel) _coinsLabel->SetText(std::to_string(CacheManager::Coins()));
    Ref<CoinTextHandler> self(this);
    _coinsObserver = CacheManager::CoinSubject().Subscribe([self](const GameCoinTransition& transition) {
        if (self) self->OnCoinsChanged(transition);
    });
}

void CoinTextHandler::OnDestroy() {
    if (_coinsObserver) _coinsObserver->Dispose();
    if (_coinsLabel) Tweens::Kill(_coinsLabel.get());
}

void CoinTextHandler::OnCoinsChanged(const GameCoinTransition& transition) {
    if (!_coinsLabel) return;
    // Starting from the number on screen lets a change during a count carry on smoothly.
    int from = transition.PreviousCoins;
    // If a count from 100 to 150 has reached 120 when the balance becomes 200, the new count runs
    // from 120 to 200. Unreadable text leaves the previous balance as the start.
    ParseWholeNumber(_coinsLabel->text(), from);
    Tweens::Kill(_coinsLabel.get());
    Ref<Text> label = _coinsLabel;
    Tweens::Counter(_coinsLabel.get(), from, transition.CurrentCoins, CountSeconds, [label](int shown) {
        if (label) label->SetText(std::to_string(shown));
    });
}
