/*
 * Plays a zombie's voices through one audio source. Walk and run steps go out as the hub's sound
 * event, and the listener here picks the list, the entry and a random clip.
 */
#include "game/enemies/body/NPC_Sound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Register.h"
#include "game/enemies/NpcNames.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_Sound, OnWalkSound, OnRunSound);

void NPC_Sound::onEnable() {
    sound = object().find<engine::AudioSource>("AudioStuff/IdleSound");
    listen(npcMaster->EventNpcChangeSound, &NPC_Sound::NPCChangeSoundStart);
}

void NPC_Sound::OnWalkSound() {
    npcMaster->CallEventNpcChangeSound(npcVoices::Walk);
}

void NPC_Sound::OnRunSound() {
    npcMaster->CallEventNpcChangeSound(npcVoices::Run);
}

void NPC_Sound::NPCChangeSoundStart(std::string_view soundName) {
    const auto& list = npcMaster->isDusted ? dusterSoundList : soundList;
    const auto entry = std::ranges::find(list, soundName, &DusterNPCSoundList::soundName);
    // Any entry but the first stops what is playing, so the check below holds back the first
    // alone. A name that a filled list lacks also stops the sound, and nothing follows.
    if (entry != list.begin()) sound->stop();
    if (entry == list.end() || sound->isPlaying()) return;

    sound->clip = random().pick(entry->soundClip);
    sound->volume = entry->volume;
    sound->play();
}

}  // namespace Tolvane
