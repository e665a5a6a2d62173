/*
 * Renders a whole text into one picture with SDL_ttf and shows it as the sprite's texture, opening
 * the font anew for each changed text.
 */
#include "engine/text/true_type_label.h"

#include <SDL_ttf.h>

#include "engine/files/parsing.h"
#include "engine/graphics/sdl_surface.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

Image rasterise(const std::string& fontBytes, int pixelSize, const std::string& text) {
    // SDL_ttf is started by the first text that needs it.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) malformed(TTF_GetError());
    SDL_RWops* source = SDL_RWFromConstMem(fontBytes.data(), static_cast<int>(fontBytes.size()));
    // SDL_TRUE hands the source over to SDL_ttf, which closes it. The font goes on reading from
    // fontBytes, so it has to be closed before they go.
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFontRW(source, SDL_TRUE, pixelSize),
                                                                   TTF_CloseFont);
    if (!font) malformed("not a TrueType font (", TTF_GetError(), ')');
    // A wrap width of 0 breaks lines only at "\n".
    const SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), {255, 255, 255, 255}, 0));
    if (!surface) malformed(TTF_GetError());
    return toImage(*surface);
}

}  // namespace

std::shared_ptr<TrueTypeLabel> TrueTypeLabel::create(std::string fontFile, int pixelSize, const std::string& text) {
    auto label = std::make_shared<TrueTypeLabel>(std::move(fontFile), pixelSize);
    label->setText(text);
    return label;
}

void TrueTypeLabel::setText(const std::string& text) {
    if (text == text_) return;
    // Stored before the picture is made, so setting a text that failed once more does not try
    // again.
    text_ = text;
    const auto draw = [&](const std::string& font) {
        return std::make_shared<Texture>(rasterise(font, pixelSize_, text));
    };
    // SDL_ttf refuses text without width, so empty text just removes the texture.
    setTexture(text.empty() ? nullptr : loadOrReport([&] { return parseFile(fontFile_, draw); }));
}

}  // namespace engine
