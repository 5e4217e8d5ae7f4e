/*
 * Keeps a list of listeners without duplicates and calls them in reverse order of registration;
 * listener components join at their first frame and leave when disabled.
 */
#include "framework/core/game_event.h"

void GameEvent::Raise() {
    // A copy, so listeners may change the list while it is walked. With A, B and C registered, C
    // runs first; if it removes A, only B follows.
    const std::vector lastFirst(eventListeners.rbegin(), eventListeners.rend());
    for (IGameEventListener* listener : lastFirst) {
        if (listener != nullptr && HasListener(*listener)) listener->OnEventRaised();
    }
}

void GameEvent::AddListener(IGameEventListener& listener) {
    if (!HasListener(listener)) eventListeners.emplace_back(listener);
}

void GameEvent::RemoveListener(IGameEventListener& listener) {
    std::erase(eventListeners, &listener);
}

bool GameEvent::HasListener(const IGameEventListener& listener) const {
    return std::ranges::any_of(eventListeners, [&](const IGameEventListener* each) { return each == &listener; });
}

void GameEventListener::AtFirstFrame() {
    if (gameEvent != nullptr) gameEvent->AddListener(*this);
}

void GameEventListener::WhenDisabled() {
    if (gameEvent != nullptr) gameEvent->RemoveListener(*this);
}
