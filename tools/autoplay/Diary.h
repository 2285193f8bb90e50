#pragma once

#include <filesystem>
#include <iosfwd>

#include "autoplay/Senses.h"

namespace autoplay {

/// Watches every frame and writes a line at the start of each day.
class Diary {
public:
    struct Settings {
        std::filesystem::path shots;  ///< the folder for a picture of each day's first fight; empty: none
        bool verbose = false;         ///< also what the player sets out to do, and what goes wrong
    };

    Diary(playtest::Playtest& game, const Senses& senses, std::ostream& out, Settings settings);
    ~Diary();

    void note(std::string_view what) const;
    void writeLine(std::string_view heading) const;
    /// Only with a folder for them.
    void takePicture(std::string_view subject) const;

private:
    void watch();

    playtest::Playtest& game_;
    const Senses& senses_;
    std::ostream& out_;
    Settings settings_;
    long frames_ = 0;
    int day_ = 0;
    int dayPictured_ = 0;
    int zombies_ = 0;  ///< alive in the last frame
    int kills_ = 0;
    float health_ = 0.0f;  ///< in the last frame
    float harm_ = 0.0f;    ///< taken today
};

}  // namespace autoplay
