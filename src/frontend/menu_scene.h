#pragma once

#include "widgets/drop_in_panel.h"
#include "widgets/staged_screen.h"

enum class MenuItem { Instructions, Sound, About, Exit };

// The overlay that back opens over the hub: a sound switch, and pages with the instructions, the credits and the
// question whether to end the game.
class MenuScene : public StagedScreen {
public:
    static std::shared_ptr<MenuScene> create() { return make<MenuScene>(); }

    MenuItem selected() const { return static_cast<MenuItem>(selectedItem); }
    bool showsPage() const { return pageHolder != nullptr; }
    const engine::Sprite& soundIcon() const { return *soundSprite; }

private:
    void updateLoading() override;
    void addItems();
    Routine enter() override;
    void handleKeys() override;
    void handlePageKeys();
    void refresh() override;

    Routine openPage();
    // Fills the page of the selected item.
    PanelLook initSubLayer();
    Routine closePage(bool confirmed);
    Routine close();

    std::shared_ptr<DropInPanel> panel;
    NodePtr items;
    NodePtr pageHolder;
    SpritePtr soundSprite;
    SpritePtr highlight;
    int selectedItem = 0;
};
