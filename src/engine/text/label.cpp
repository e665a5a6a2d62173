/*
 * Turns UTF-8 text into placed letters and draws them as textured quads. A new text is decoded
 * into letters_, one entry per character, and a change of text, kerning, alignment, box or break
 * rule ends in layOut. That asks breakLines for ranges of letters, sets the node's size from them
 * and stores each letter's place. Drawing only reads what layOut stored, so whatever affects
 * positions has to go through it; a letter's colour does not.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/files/asset_error.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/text/bitmap_font.h"

namespace engine {

// The glyph points into the font, which font_ keeps alive. It is null for control characters and
// for those the font lacks; they keep their entry so that letter numbers still match the text.
struct Label::Letter {
    char32_t character = 0;
    const BitmapFont::Glyph* glyph = nullptr;
    Rect place;
    Color color;
};

// A range of indices into letters_, with end one past the last. The "\n" that ends a line belongs
// to no range.
struct Label::Line {
    std::size_t first = 0;
    std::size_t end = 0;
};

namespace {

// Marks that must not begin a line, and marks that must not end one.
constexpr std::u32string_view Closers = U"，。、！？：；）》」』”’…～%,.!?:;)";
constexpr std::u32string_view Openers = U"（《「『“‘(";

bool isWide(char32_t character) {
    // The CJK blocks of Unicode start here; everything above counts as wide too.
    constexpr char32_t FirstWide = 0x2E80;
    return character >= FirstWide;
}

// Takes one character off the front of a UTF-8 text.
std::pair<char32_t, std::string_view> takeCharacter(std::string_view& text) {
    // The text must not be empty. The result's second part is a view into the caller's text, good
    // only while that lives.
    const auto lead = static_cast<std::uint8_t>(text.front());
    // The ones that lead the first byte give the sequence's length, and none means a single byte.
    // For E4 B8 AD there are three: E4 & 0x0F is 4, and six bits from each later byte make 0x4E2D.
    const int marks = std::countl_one(lead);
    const std::string_view bytes = text.substr(0, std::clamp(marks, 1, 4));
    text.remove_prefix(bytes.size());
    char32_t character = lead & (0x7F >> marks);
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
    return {character, bytes};
}

// How much of the spare room lies before the text: none, half or all.
template <typename Alignment>
float shareBefore(Alignment alignment) {
    // Relies on both enums listing their values in the order before, centre, after: 0, 1 and 2
    // become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

std::shared_ptr<Label> Label::create(const std::string& fontFile, std::string text) {
    // With a null font the label keeps its text but has no letters.
    auto label = std::make_shared<Label>(loadOrReport([&] { return BitmapFont::load(fontFile); }));
    label->setText(std::move(text));
    return label;
}

Label::Label(std::shared_ptr<const BitmapFont> font) : font_(std::move(font)) {
    setAnchor(Center);
}

// Defined here because destroying letters_ needs the complete Letter, which the header only
// declares.
Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    letters_.clear();
    for (std::string_view rest = text_; font_ && !rest.empty();) {
        const auto [character, bytes] = takeCharacter(rest);
        // Control characters such as "\n" have no picture and are not reported as missing.
        const BitmapFont::Glyph* glyph = character < U' ' ? nullptr : font_->find(character);
        if (!glyph && character >= U' ')
            reportAssetError({font_->file(), concat("there is no character \"", bytes, '"')});
        letters_.push_back({character, glyph, {}, {}});
    }
    layOut();
}

void Label::setKerning(float pixels) {
    kerning_ = pixels;
    layOut();
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical) {
    align_ = horizontal;
    verticalAlign_ = vertical;
    layOut();
}

void Label::setBox(Size box) {
    box_ = box;
    layOut();
}

void Label::setBreakAnywhere(bool anywhere) {
    breakAnywhere_ = anywhere;
    layOut();
}

int Label::letterCount() const {
    return static_cast<int>(letters_.size());
}

void Label::setLetterColor(int letter, Color color) {
    if (letter >= 0 && letter < letterCount()) letters_[letter].color = color;
}

Color Label::letterColor(int letter) const {
    return letter >= 0 && letter < letterCount() ? letters_[letter].color : Color{};
}

Rect Label::letterBounds(int letter) const {
    return letter >= 0 && letter < letterCount() ? letters_[letter].place : Rect{};
}

float Label::advanceAfter(std::size_t letter) const {
    if (!letters_[letter].glyph) return 0;
    // The last letter is paired with 0, as nothing follows it.
    const char32_t next = letter + 1 < letters_.size() ? letters_[letter + 1].character : 0;
    return letters_[letter].glyph->advance + kerning_ + font_->kerning(letters_[letter].character, next);
}

// Without blanks at the end, and without the kerning after the last letter.
float Label::widthOf(std::size_t first, std::size_t end) const {
    while (end > first && letters_[end - 1].character <= U' ') --end;
    // advanceAfter adds kerning_ after each drawn letter, so one is taken off in advance: three
    // letters of 10 with a kerning of 2 give -2 + 36 = 34.
    float width = end > first ? -kerning_ : 0;
    for (std::size_t letter = first; letter < end; ++letter) width += advanceAfter(letter);
    return width;
}

// Needs a letter before this one, so the number must be at least 1.
bool Label::mayBreakBefore(std::size_t letter) const {
    const char32_t before = letters_[letter - 1].character;
    const char32_t after = letters_[letter].character;
    // These hold even with breakAnywhere_. Not breaking before a space leaves spaces at the end of
    // a line, where widthOf ignores them.
    if (after == U' ' || Closers.find(after) != Closers.npos || Openers.find(before) != Openers.npos) return false;
    return breakAnywhere_ || before == U' ' || isWide(before) || isWide(after);
}

std::vector<Label::Line> Label::breakLines() const {
    std::vector<Line> lines;
    std::size_t first = 0;
    for (std::size_t letter = 0; letter < letters_.size(); ++letter) {
        if (letters_[letter].character == U'\n') {
            lines.push_back({first, letter});
            first = letter + 1;
        } else if (box_.width > 0 && letter > first && widthOf(first, letter + 1) > box_.width) {
            // Goes back to the nearest place that allows a break. In a box of 50 with characters
            // of 10, "ab cdef" overflows at "e" and backs up to "c", so the lines are "ab " and
            // "cdef".
            std::size_t end = letter;
            while (end > first && !mayBreakBefore(end)) --end;
            if (end == first) end = letter;  // a word longer than the box is cut
            lines.push_back({first, end});
            first = end;
        }
    }
    // Text that ends in "\n" gets an empty last line; empty text has no lines.
    if (!letters_.empty()) lines.push_back({first, letters_.size()});
    return lines;
}

void Label::layOut() {
    const std::vector<Line> lines = breakLines();
    const float lineHeight = font_ ? font_->lineHeight() : 0;
    Size text{0, lineHeight * static_cast<float>(lines.size())};
    for (const Line& line : lines) text.width = std::max(text.width, widthOf(line.first, line.end));
    // Must come before the pen is placed, which reads width() and height() back.
    setSize({box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height});
    lineCount_ = static_cast<int>(lines.size());

    // The pen marks the top of a line, and y grows upwards. With a height of 100, 40 of text and
    // centring it starts at 100 - 30 = 70. Text taller than the box gives a negative share and
    // sticks out above. Rounding down keeps the shift in whole pixels.
    Vec2 pen{0, height() - std::floor((height() - text.height) * shareBefore(verticalAlign_))};
    for (const Line& line : lines) {
        pen.x = std::floor((width() - widthOf(line.first, line.end)) * shareBefore(align_));
        for (std::size_t letter = line.first; letter < line.end; ++letter) {
            if (const BitmapFont::Glyph* glyph = letters_[letter].glyph) {
                letters_[letter].place =
                    glyph->area.movedTo(pen + Vec2{glyph->offset.x, -glyph->offset.y - glyph->area.height});
            }
            pen.x += advanceAfter(letter);
        }
        pen.y -= lineHeight;
    }
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const Transform transform = snapped(state.transform);
    for (const Letter& letter : letters_) {
        if (!letter.glyph) continue;
        const Texture* page = letter.glyph->page;
        renderer.drawQuad(cornersOf(letter.place, transform), uvsOf(letter.glyph->area, page->size()),
                          {page, letter.color * state.tint, shader().get()});
    }
}

}  // namespace engine
