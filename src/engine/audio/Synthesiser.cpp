/*
 * Renders a sound recipe to mono samples. For each note of each voice a fresh NotePlayer adds its
 * samples to a common buffer: oscillators feed distortion, then formants and filters, under an
 * envelope. Reverb, loop wrapping and peak scaling then run over the whole buffer, in that order.
 * Slow changes such as sweeps and vibrato are recalculated per block, while waveforms and filters
 * run on every sample. One random generator is handed through all the notes, so their order
 * affects the result.
 */
#include "engine/audio/Synthesiser.h"

#include <span>

#include "engine/math/Random.h"

namespace engine {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kTwoPi = 2.0f * kPi;
/// Glides, wobbles and envelopes are worked out once for this many samples.
constexpr std::size_t kBlock = 16;

std::size_t toSamples(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Twelve semitones double the frequency.
float toRatio(float semitones) {
    return std::exp2(semitones / 12.0f);
}

float sine(float turns) {
    return std::sin(kTwoPi * turns);
}

/// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    // Can be called between samples, since it leaves the filter's state alone. The cap, 15040 Hz
    // at this rate, keeps the tangent clear of its pole at half the sample rate; the floor on
    // resonance avoids a division by zero.
    void tune(float hertz, float resonance) {
        slope_ = std::tan(kPi * std::min(hertz / kRate, 0.47f));
        damping_ = 1.0f / std::max(resonance, 0.1f);
        scale_ = 1.0f / (1.0f + slope_ * (slope_ + damping_));
    }

    Outputs pass(float input) {
        // The high output is solved from the input and both states together, so the feedback needs
        // no delay of one sample. Band and low follow from it by integration, in this order.
        const float high = (input - (slope_ + damping_) * bandState_ - lowState_) * scale_;
        const float band = slope_ * high + bandState_;
        const float low = slope_ * band + lowState_;
        bandState_ = slope_ * high + band;
        lowState_ = slope_ * band + low;
        // Scaling by the damping keeps the band's peak at unity whatever the resonance.
        return {low, band * damping_, high};
    }

private:
    float slope_ = 0.0f;
    float damping_ = 1.0f;
    float scale_ = 1.0f;
    float bandState_ = 0.0f;
    float lowState_ = 0.0f;
};

class Oscillator {
public:
    /// `step` is the frequency in cycles a sample.
    float next(Wave wave, float step, Random& random) {
        phase_ += step;
        // Wraps into 0..1 for negative steps too, which deep frequency modulation can produce.
        phase_ -= std::floor(phase_);
        switch (wave) {
            case Wave::Sine: return sine(phase_);
            case Wave::Triangle: return 4.0f * std::abs(phase_ - 0.5f) - 1.0f;
            case Wave::Saw: return saw(phase_, step);
            // Two saws half a cycle apart differ by a constant: -0.5 - 0.5 = -1 at phase 0.25, and
            // 0.5 + 0.5 = 1 at 0.75. Both jumps inherit the saw's rounding.
            case Wave::Square: return saw(phase_, step) - saw(phase_ + (phase_ < 0.5f ? 0.5f : -0.5f), step);
            case Wave::Noise: return random.range(-1.0f, 1.0f);
            // A running sum of noise that leaks 2% a sample, which holds it within 0.2 / 0.02 = 10
            // either way.
            case Wave::Brown: return level_ = level_ * 0.98f + random.range(-0.2f, 0.2f);
            case Wave::Crackle:
                // Here the step is the chance of a pop at each sample: a pitch of 20 gives 20 /
                // 32000, or about 20 pops a second. Between pops the level dies away by a fifth a
                // sample.
                return level_ = random.value() < step ? random.range(-2.0f, 2.0f) : level_ * 0.8f;
        }
        return 0.0f;
    }

private:
    /// The jump is rounded off over one sample, or high notes would alias.
    static float saw(float phase, float step) {
        const float width = std::abs(step);
        const auto squared = [](float value) { return value * value; };
        float value = 2.0f * phase - 1.0f;
        // At phase 0 this lifts -1 to 0, and just before 1 the next line lowers 1 to 0, so both
        // sides of the jump meet in the middle. With a step of 0 neither branch runs, so nothing
        // is divided by zero.
        if (phase < width) value += squared(1.0f - phase / width);
        if (phase > 1.0f - width) value -= squared(1.0f - (1.0f - phase) / width);
        return value;
    }

    float phase_ = 0.0f;
    float level_ = 0.0f;
};

/// One note of a voice while it sounds.
class NotePlayer {
public:
    NotePlayer(const Voice& voice, float semitones, Random& random)
        : voice_(voice),
          semitones_(semitones),
          random_(random),
          detuning_(toRatio(voice.detune)),
          throat_(voice.formants.size()) {
        constexpr float kThroatResonance = 7.0f;
        // Formants do not sweep, so they are tuned once here, unlike the filters in tune().
        for (std::size_t i = 0; i < throat_.size(); ++i) throat_[i].tune(voice.formants[i], kThroatResonance);
    }

    void addTo(std::span<float> output) {
        // A note stops at its own length or at the end of the buffer, whichever comes first.
        const std::size_t length = std::min(output.size(), toSamples(voice_.noteLength()));
        for (std::size_t first = 0; first < length; first += kBlock) {
            const float time = static_cast<float>(first) / kRate;
            tune(time);
            float level = levelAt(time);
            // The level moves in a straight line to its value at the next block, since steps every
            // 16 samples would be heard as a buzz.
            const float rise = (levelAt(time + kBlock / kRate) - level) / kBlock;
            for (float& sample : output.subspan(first, std::min(kBlock, length - first))) {
                sample += level * shape(oscillate());
                level += rise;
            }
        }
    }

private:
    float levelAt(float time) const {
        constexpr float kSteepness = 5.0f;
        // Runs from 0 at the end of the hold to 1 at the end of the decay; the floor lets a decay
        // of 0 through without dividing by zero.
        const float decayed = saturate((time - voice_.attack - voice_.hold) / std::max(voice_.decay, 1e-4f));
        // The exponential alone would end at e^-5, about 0.007, and click; the linear factor
        // brings it to exactly 0. Halfway through the decay the level is 0.082 * 0.5 = 0.041. An
        // attack of 0 never reaches the division.
        const float envelope =
            time < voice_.attack ? time / voice_.attack : std::exp(-kSteepness * decayed) * (1.0f - decayed);
        // Swings between 1 and 1 minus the depth, so tremolo only ever lowers the level.
        const float tremolo = 1.0f - voice_.tremolo[1] * (0.5f + 0.5f * sine(voice_.tremolo[0] * time));
        return voice_.gain * envelope * tremolo;
    }

    void tune(float time) {
        const float progress = time / voice_.noteLength();
        // A random walk pulled back by 3% a block, which bounds it to about 13 either way before
        // rasp scales it.
        wobble_ = wobble_ * 0.97f + random_.range(-0.4f, 0.4f);
        const float bend =
            semitones_ + voice_.vibrato[1] * sine(voice_.vibrato[0] * time) + voice_.rasp * wobble_;
        // Bends add up in semitones and become one factor on the swept pitch; dividing by the rate
        // gives cycles a sample.
        step_ = voice_.pitch.at(progress) * toRatio(bend) / kRate;
        // An empty sweep means the filter is off. It must be skipped here, as Sweep::at() needs a
        // value, and shape() makes the same test.
        if (!voice_.lowpass.empty()) lowpass_.tune(voice_.lowpass.at(progress), voice_.resonance);
        if (!voice_.highpass.empty()) highpass_.tune(voice_.highpass.at(progress), voice_.resonance);
        if (!voice_.bandpass.empty()) bandpass_.tune(voice_.bandpass.at(progress), voice_.resonance);
    }

    float oscillate() {
        const auto [ratio, depth] = voice_.fm;
        float step = step_;
        // Multiplying by the ratio as well makes depth the modulation index, so the brightness
        // stays alike when the ratio changes.
        if (depth != 0.0f) step *= 1.0f + depth * ratio * modulator_.next(Wave::Sine, step_ * ratio, random_);
        const float value = main_.next(voice_.wave, step, random_);
        return voice_.detune == 0.0f ? value
                                     : 0.6f * (value + detuned_.next(voice_.wave, step * detuning_, random_));
    }

    // Distortion comes first so that the filters can tame the harmonics it adds. The formants run
    // side by side and are summed; the three filters run one after another.
    float shape(float value) {
        if (voice_.drive > 0.0f) value = std::tanh(value * (1.0f + voice_.drive));
        if (!throat_.empty()) {
            float voiced = 0.0f;
            for (Filter& formant : throat_) voiced += formant.pass(value).band;
            value = 2.0f * voiced;
        }
        if (!voice_.lowpass.empty()) value = lowpass_.pass(value).low;
        if (!voice_.highpass.empty()) value = highpass_.pass(value).high;
        if (!voice_.bandpass.empty()) value = bandpass_.pass(value).band;
        return value;
    }

    // Held by reference, as is the generator, so both must outlive the player.
    const Voice& voice_;
    float semitones_;
    Random& random_;
    float detuning_;
    float step_ = 0.0f;
    float wobble_ = 0.0f;
    Oscillator main_;
    Oscillator detuned_;
    Oscillator modulator_;
    Filter lowpass_;
    Filter highpass_;
    Filter bandpass_;
    std::vector<Filter> throat_;
};

/// A concrete room: damped echoes of unrelated lengths, smeared by two all-pass stages.
void addReverb(std::vector<float>& samples, float share) {
    constexpr float kFeedback = 0.72f;
    constexpr float kBrightness = 0.55f;
    // The echo is as long as the input, so its tail fits only because ringingTime() has already
    // added room for it.
    std::vector<float> echo(samples.size());
    for (const std::size_t delay : {947U, 1187U, 1319U, 1543U}) {
        std::vector<float> line(delay);
        float damped = 0.0f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Read before it is overwritten, the cell holds what went in one delay ago, about 30
            // ms for 947 samples.
            float& cell = line[i % delay];
            echo[i] += 0.25f * cell;
            // Smoothing what is fed back makes high frequencies die sooner than low ones.
            damped += (cell - damped) * kBrightness;
            cell = samples[i] + damped * kFeedback;
        }
    }
    // These stages spread each echo over time without colouring its spectrum.
    for (const std::size_t delay : {163U, 401U}) {
        std::vector<float> line(delay);
        for (std::size_t i = 0; i < echo.size(); ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = echo[i] + 0.6f * delayed;
            echo[i] = delayed - 0.6f * line[i % delay];
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += share * echo[i];
}

// With a length of 32000, sample 32000 is added to sample 0, and a long tail may go round several
// times. A buffer shorter than the loop is padded with silence.
void wrapIntoLoop(std::vector<float>& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void scalePeakTo(std::vector<float>& samples, float volume) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence has no peak to divide by.
    if (peak == 0.0f) return;
    for (float& sample : samples) sample *= volume / peak;
}

}  // namespace

std::vector<float> synthesise(const Sound& sound) {
    // The extra sample keeps the buffer from being empty when there are no voices.
    std::vector<float> samples(toSamples(sound.ringingTime()) + 1);
    Random random;
    for (const Voice& voice : sound.voices) {
        for (const Voice::Note& note : voice.score) {
            NotePlayer(voice, note.semitones, random)
                .addTo(std::span(samples).subspan(toSamples(note.start)));
        }
    }
    // Reverb comes before wrapping so that the echo's tail goes round the loop too. Scaling comes
    // last, as both steps change the peak.
    if (sound.reverb > 0.0f) addReverb(samples, sound.reverb);
    if (sound.loop > 0.0f) wrapIntoLoop(samples, std::max<std::size_t>(toSamples(sound.loop), 1));
    scalePeakTo(samples, saturate(sound.volume));
    return samples;
}

}  // namespace engine
