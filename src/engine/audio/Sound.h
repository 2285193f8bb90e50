#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Node.h"

namespace engine {

class FieldReader;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Brown, Crackle };
constexpr auto enumNames(Wave /*unused*/) {
    return std::array{"sine", "triangle", "saw", "square", "noise", "brown", "crackle"};
}

/// A frequency over the length of a note: one value in Hz, or a list of them at even spacing to glide
/// through.
struct Sweep {
    std::vector<float> hertz;

    bool empty() const { return hertz.empty(); }
    /// `progress` runs from 0 to 1.
    float at(float progress) const;
    void read(const Node& node, FieldReader& reader);
};

/// One oscillator or noise source of a sound, with its envelope and filters. Times are seconds.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch{{220.0f}};  ///< for crackle, the pops a second
    float gain = 1.0f;
    float start = 0.0f;
    float attack = 0.002f;
    float hold = 0.0f;
    float decay = 0.2f;  ///< falls away exponentially, to silence

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7f;          ///< of the three filters; 0.7 is flat, 10 rings
    std::vector<float> formants;     ///< resonances of a throat in Hz, such as [600, 1000, 2500] for "ah"
    float drive = 0.0f;              ///< distortion before the filters; 10 is harsh
    float detune = 0.0f;             ///< semitones to a second oscillator, for thickness
    std::array<float, 2> fm{};       ///< [ratio, depth]: bells and metal
    std::array<float, 2> vibrato{};  ///< [Hz, semitones]
    std::array<float, 2> tremolo{};  ///< [Hz, depth 0..1]
    float rasp = 0.0f;               ///< semitones of random wobble: growls and creaks

    /// Plays the voice once a `step`, shifted by these semitones; "." is a rest: "0 . 3 7".
    std::string notes = "0";
    float step = 0.25f;
    int times = 1;  ///< how often the notes are played through

    FIELDS(wave, pitch, gain, start, attack, hold, decay, lowpass, highpass, bandpass, resonance, formants,
           drive, detune, fm, vibrato, tremolo, rasp, notes, step, times)
    void onLoaded(const Node& node, FieldReader& reader);

    float noteLength() const { return attack + hold + decay; }

    struct Note {
        float start;
        float semitones;
    };
    std::vector<Note> score;  ///< `notes`, laid out in time
};

/// The recipe of a clip, in assets/sounds/. The mix is scaled so that its peak is `volume`.
///
///     PistolShot:
///       volume: 0.8
///       reverb: 0.3
///       vary: 1
///       voices:
///         - {wave: noise, decay: 0.18, lowpass: [9000, 600]}
///         - {wave: sine, pitch: [180, 45], decay: 0.12, drive: 3}
struct Sound {
    static constexpr std::string_view kFolder = "sounds";

    std::vector<Voice> voices;
    float volume = 0.6f;
    float reverb = 0.0f;  ///< share of room echo, 0..1
    float vary = 0.0f;    ///< each playing is shifted by up to this many semitones
    /// Above 0, the clip is this many seconds long and whatever sounds past its end wraps round to its
    /// start, so it loops without a click.
    float loop = 0.0f;
    FIELDS(voices, volume, reverb, vary, loop)

    /// The length of the clip.
    float duration() const;
    /// How long its voices and their echo sound, which for a loop may be longer.
    float ringingTime() const;
};

using Clip = Asset<Sound>;

}  // namespace engine
