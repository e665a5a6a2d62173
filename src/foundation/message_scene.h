#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

class SceneUtils;
namespace engine {
class Label;
}

// The label that every pop-up shows its text in, made once at launch. BuyScene derives from this.
struct SharedMessageLabel {
    static inline std::shared_ptr<engine::Label> m_pBuyMessage;

    static void initBuyMessage();
};

enum class eMessageType { Shop = 0, NetError = 1, Tip = 2 };

// The one modal message box: a frame with a line of text. OK or back closes it, or ends the game after a network
// error. While it is in the scene, its owner has no update and no keys.
class MessageScene : public engine::Layer {
public:
    // Empty while no pop-up shows.
    static inline std::weak_ptr<MessageScene> m_pInstance;

    // The caller adds it to the owner. The text is GBK.
    static std::shared_ptr<MessageScene> create(const std::shared_ptr<SceneUtils>& owner, const std::string& text,
                                                eMessageType mode);

    eMessageType mode() const { return messageMode; }

    void onKeyPressed(engine::KeyCode key) override;
    void onKeyReleased(engine::KeyCode key) override;
    void update(float dt) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(const std::shared_ptr<SceneUtils>& owner, const std::string& text, eMessageType mode);

    std::weak_ptr<SceneUtils> popupOwner;
    eMessageType messageMode = eMessageType::Shop;
    bool keySeen = false;  // so that letting go of the key that opened it does not close it
    bool closeRequested = false;
};

// Stops the whole game under the network-error message, whatever is in view; a tip gives way to it.
void MessageBox_NetError();
// The same, with the message that the progress could not be written to this machine's disk.
void MessageBox_StoreFailed();
// Shows a GBK text over the screen in view, unless a pop-up is there already.
void MessageBox_Tip(const std::string& text);
