#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct StyledCharacter {
    char32_t character = 0;
    size_t offset = 0;  // Where its bytes start.
    float scale = 1;    // Of the font size.
    bool bold = false;
    std::optional<Color> color;
};

/// Reads UTF-8 text character by character, obeying its tags. Bad bytes read as U+FFFD.
class RichTextReader {
public:
    /// Sizes in tags become shares of `fontSize`.
    RichTextReader(std::string_view text, bool obeyTags, float fontSize)
        : text_(text), obeyTags_(obeyTags), fontSize_(fontSize) {}

    std::optional<StyledCharacter> Next();

private:
    bool ReadTag();
    bool Obey(std::string_view name, std::string_view value);
    char32_t ReadCharacter();

    std::string_view text_;
    bool obeyTags_;
    float fontSize_;
    size_t offset_ = 0;
    int boldDepth_ = 0;
    std::vector<Color> colors_;
    std::vector<float> scales_;
};

}  // namespace Engine
