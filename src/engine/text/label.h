#pragma once

#include "engine/scene/node.h"

namespace engine {

class BitmapFont;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// UTF-8 text in a bitmap font. Its size is that of its box, or of the text where the box leaves a side at 0.
// Lines break at "\n", and to fit the box at spaces and between Chinese characters.
// A character that the font lacks is reported as an asset error.
class Label : public Node {
public:
    static std::shared_ptr<Label> create(const std::string& fontFile, std::string text = {});

    explicit Label(std::shared_ptr<const BitmapFont> font);
    ~Label() override;

    const std::string& text() const { return text_; }
    // Cheap when the text is the same. Another text resets the letters' colours.
    void setText(std::string text);

    // Extra pixels between letters.
    void setKerning(float pixels);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    void setBox(Size box);
    // Lets lines break inside Latin words and numbers too.
    void setBreakAnywhere(bool anywhere);

    // Letters are numbered by the characters of the text; a number outside it is ignored.
    int letterCount() const;
    void setLetterColor(int letter, Color color);
    Color letterColor(int letter) const;
    // In the label's coordinates.
    Rect letterBounds(int letter) const;
    int lineCount() const { return lineCount_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Letter;
    struct Line;

    void layOut();
    std::vector<Line> breakLines() const;
    float advanceAfter(std::size_t letter) const;
    float widthOf(std::size_t first, std::size_t end) const;
    bool mayBreakBefore(std::size_t letter) const;

    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    std::vector<Letter> letters_;
    Size box_;
    float kerning_ = 0;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    bool breakAnywhere_ = false;
    int lineCount_ = 0;
};

}  // namespace engine
