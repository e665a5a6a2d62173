#pragma once

#include "widgets/pieces.h"

// The strip above the card row with one line about whatever has the focus.
class TipBar : public engine::Node {
public:
    TipBar();

    const std::string& text() const { return descriptionLabel->text(); }
    void setText(std::string text);
    // The old line fades out and the new one in.
    void swapText(std::string text);

private:
    LabelPtr descriptionLabel;
};
