/*
 * Checks sound recipes as they load and answers questions about their timing. Sweep::read takes
 * one number or a list, and Voice::onLoaded then lays the notes out in time as the score, from
 * which the lengths of the sound are worked out.
 */
#include "engine/audio/Sound.h"

#include <sstream>

#include "engine/assets/AssetCheck.h"
#include "engine/assets/Codec.h"

namespace engine {

REGISTER_ASSET_KIND(Sound);

float Sweep::at(float progress) const {
    if (hertz.size() == 1) return hertz.front();
    // For [180, 45] at 0.5 the position is 0.5 between the two, giving 180 * 0.25^0.5 = 90 Hz. The
    // index stops one pair short of the end, so progress 1 still has a next value. The list must
    // not be empty.
    const float position = saturate(progress) * static_cast<float>(hertz.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(position), hertz.size() - 2);
    // The ear hears ratios, so a glide is even in octaves.
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], position - static_cast<float>(index));
}

void Sweep::read(const Node& node, FieldReader& reader) {
    hertz = node.isScalar() ? std::vector{node.asFloat()} : reader.as<std::vector<float>>(node);
    if (std::ranges::any_of(hertz, [](float value) { return value <= 0.0f; }))
        node.fail("a frequency must be above 0");
}

void Voice::onLoaded(const Node& node, FieldReader& /*reader*/) {
    if (pitch.empty()) node.fail("a voice needs a pitch");
    if (start < 0.0f || attack < 0.0f || hold < 0.0f || decay < 0.0f || step < 0.0f)
        node.fail("a time cannot be negative");
    // Time runs on through rests and rounds: "0 . 3 7" at a step of 0.25 sounds at 0, 0.5 and
    // 0.75, and its second round begins at 1.
    float time = start;
    for (int round = 0; round < times; ++round) {
        std::istringstream words(notes);
        for (std::string word; words >> word; time += step) {
            if (word != ".") score.push_back({time, Node::scalar(word, node.source()).asFloat()});
        }
    }
}

float Sound::duration() const {
    return loop > 0.0f ? loop : ringingTime();
}

float Sound::ringingTime() const {
    constexpr float kReverbTail = 0.9f;
    float end = 0.0f;
    for (const Voice& voice : voices) {
        // Starts never decrease and a voice's notes are equally long, so its last note ends last.
        if (!voice.score.empty()) end = std::max(end, voice.score.back().start + voice.noteLength());
    }
    return end + (reverb > 0.0f ? kReverbTail : 0.0f);
}

}  // namespace engine
