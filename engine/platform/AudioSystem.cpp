/*
 * Turns sound names into backend voices. Play and StartLoop both load through Prepare, start
 * through Start, which gives -1 for silence, and then report the outcome. A loop is addressed by
 * its own id rather than its voice, because SetEnabled drops the voice and later assigns a new
 * one. One-shot voices sit in a separate list so that switching effects off can cut them; a voice
 * taken over by a loop has to leave that list.
 */
#include "engine/platform/AudioSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/SdlMixerAudioBackend.h"

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, std::filesystem::path folder)
    : _backend(std::move(backend)), _folder(std::move(folder)) {}

AudioSystem::~AudioSystem() {
    for (auto& [id, loop] : _loops) _backend->Stop(loop.voice);
}

AudioSystem& AudioSystem::Install(Engine& engine, bool headless) {
    std::unique_ptr<AudioBackend> backend;
    if (!headless) {
        std::string error;
        backend = SdlMixerAudioBackend::Open(error);
        if (!backend) Debug::LogWarning("No audio device (" + error + "); the game plays on silently");
    }
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    return engine.AddSystem<AudioSystem>(std::move(backend), Application::assetsPath() / "sounds");
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

AudioSystem::Sound& AudioSystem::Prepare(const std::string& name) {
    Sound& sound = _sounds[name];
    // Zero counts as settled too, so a failed load is neither retried nor logged again. An entry
    // made by SetMinimumInterval still holds -1 and loads here.
    if (sound.id >= 0) return sound;
    const std::filesystem::path file = _folder / (name + ".wav");
    std::string error;
    sound.id = _backend->Load(file, error);
    if (sound.id == 0)
        Debug::LogWarning("Sound '" + name + "' cannot be loaded from " + file.string() + " (" + error +
                          "); it stays silent");
    return sound;
}

int AudioSystem::Start(Sound& sound, SoundKind kind, float volume, bool loop) {
    if (!IsEnabled(kind) || sound.id <= 0) return -1;
    return _backend->Play(sound.id, volume, loop);
}

void AudioSystem::Report(const std::string& name, int voice) const {
    ::Report::Write("sound", {{"name", name}, {"played", voice >= 0}});
}

void AudioSystem::Play(const std::string& name, float volume) {
    Sound& sound = Prepare(name);
    const double now = Time::time();
    // With a minimum of 0.1 and a last start at 5.0, a call at 5.05 returns unreported and leaves
    // lastStart alone, so one at 5.12 goes through.
    if (now - sound.lastStart < sound.minimumInterval) return;
    sound.lastStart = now;
    const int voice = Start(sound, SoundKind::Effect, volume, false);
    if (voice >= 0) {
        // Voices are a small fixed set, so the list stays as short as it.
        if (std::find(_effectVoices.begin(), _effectVoices.end(), voice) == _effectVoices.end())
            _effectVoices.push_back(voice);
    }
    Report(name, voice);
}

int AudioSystem::StartLoop(const std::string& name, SoundKind kind, float volume) {
    Sound& sound = Prepare(name);
    const int id = _nextLoop++;
    // The loop is stored even when its voice is -1, so the id stays valid and SetEnabled can start
    // it later.
    Loop& loop = _loops[id] = Loop{name, kind, volume, Start(sound, kind, volume, true)};
    // A voice that just played a one-shot now holds this loop: switching effects off must not
    // treat it as a one-shot.
    std::erase(_effectVoices, loop.voice);
    Report(name, loop.voice);
    return id;
}

void AudioSystem::SetLoopVolume(int loop, float volume) {
    auto it = _loops.find(loop);
    if (it == _loops.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    _backend->SetVolume(it->second.voice, volume);
}

void AudioSystem::StopLoop(int loop) {
    auto it = _loops.find(loop);
    if (it == _loops.end()) return;
    _backend->Stop(it->second.voice);
    _loops.erase(it);
    if (_music == loop) _music = 0;
}

void AudioSystem::PlayMusic(const std::string& name, float volume) {
    // Loop ids start at 1, so a _music of 0 finds nothing here and StopLoop ignores it.
    if (auto it = _loops.find(_music); it != _loops.end() && it->second.name == name) return;
    StopLoop(_music);
    _music = StartLoop(name, SoundKind::Music, volume);
}

void AudioSystem::SetEnabled(SoundKind kind, bool enabled) {
    if (IsEnabled(kind) == enabled) return;
    // Must change before the loops restart: Start checks it and would return -1.
    _enabled[static_cast<int>(kind)] = enabled;
    for (auto& [id, loop] : _loops) {
        if (loop.kind != kind) continue;
        if (enabled) {
            // Uses the stored volume, which SetLoopVolume updates even while the loop is silent.
            loop.voice = Start(Prepare(loop.name), kind, loop.volume, true);
            std::erase(_effectVoices, loop.voice);
        } else {
            _backend->Stop(loop.voice);
            loop.voice = -1;
        }
    }
    if (kind == SoundKind::Effect && !enabled) {
        for (int voice : _effectVoices) _backend->Stop(voice);
        _effectVoices.clear();
    }
}
