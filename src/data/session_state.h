#pragma once

// Flags of the first two screens that the host bridge and the server client write. The screens derive from these
// structs, so LoginScene::isSuccess and IndexScene::stage are the members below.

struct LoginState {
    static inline bool isSuccess = false;           // the host has reported the login
    static inline bool m_bShowMessageExit = false;  // the network-error pop-up has been asked for in this run
};

enum class TitleStage { Showing = -100, IntroEnded = 1 };

struct TitleState {
    static inline TitleStage stage = TitleStage::Showing;
};
