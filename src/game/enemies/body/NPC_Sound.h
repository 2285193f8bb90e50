#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "game/enemies/NPC_Master.h"

namespace engine {
class AudioSource;
}

namespace Tolvane {

/// A zombie's voice. It makes one sound at a time: the first entry of a list waits for silence, and any other
/// cuts in.
class NPC_Sound : public NpcComponent {
public:
    struct DusterNPCSoundList {
        std::string soundName;  ///< one of npcVoices
        float volume = 0.2f;
        std::vector<engine::Clip> soundClip;  ///< one is drawn each time
        FIELDS(soundName, volume, soundClip)
    };

    std::vector<DusterNPCSoundList> soundList;
    std::vector<DusterNPCSoundList> dusterSoundList;  ///< while it is enraged
    FIELDS(soundList, dusterSoundList)

    /// For the steps of its clips.
    void OnWalkSound();
    void OnRunSound();

private:
    void onEnable() override;
    void NPCChangeSoundStart(std::string_view soundName);

    engine::Ref<engine::AudioSource> sound;
};

}  // namespace Tolvane
