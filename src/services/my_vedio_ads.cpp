/*
 * Turns the host's answer about a reward video into cheese, a message and music. A request marks a
 * video as awaited and asks the host; the answer is parked under the mutex, and the next frame's
 * update takes it out and acts on it. Pop-ups, saves and the data model are therefore reached from
 * the frame hook, not from the thread that brings the answer.
 */
#include "services/my_vedio_ads.h"

#include <utility>

#include "data/data_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "foundation/globe.h"
#include "foundation/message_scene.h"
#include "foundation/string_util.h"
#include "services/host_bridge.h"
#include "services/http_utils.h"

MyVedioAds* MyVedioAds::getInstance() {
    static MyVedioAds m_pInstanceMyVedioAds;
    return &m_pInstanceMyVedioAds;
}

void MyVedioAds::init() {
    engine::director().frameHook = update;
}

void MyVedioAds::requestAds() {
    init();
    engine::audio::pauseMusic();
    {
        // Set before the host is asked, so that an answer that comes during the call is still
        // awaited. The block ends first because onResult locks the same mutex.
        const std::scoped_lock guard(mutex);
        isWaiting = true;
    }
    RequestVedioAds();
}

void MyVedioAds::onResult(VideoChannel channel, const std::string& text) {
    const std::scoped_lock guard(mutex);
    if (!std::exchange(isWaiting, false)) return;
    videoChannel = channel;
    videoResult = Result::Failed;
    if (text == VideoReply::REWARD) videoResult = Result::Reward;
    if (text == VideoReply::NO_REWARD) videoResult = Result::NoReward;
}

void MyVedioAds::update() {
    std::unique_lock guard(mutex);
    // Taking the result out keeps a later frame from paying twice.
    const Result result = std::exchange(videoResult, Result::None);
    const VideoChannel channel = videoChannel;
    guard.unlock();

    switch (result) {
        case Result::None: return;
        case Result::Reward: onReward(channel); break;
        case Result::NoReward: onNoReward(); break;
        case Result::Failed: onRequestFailed(); break;
    }
    engine::audio::stopMusic();
    Globe::playBgSound(Sound::MenuMusic);
}

void MyVedioAds::onReward(VideoChannel channel) {
    MessageBox_Tip(gbk("成功获得20个奶酪"));
    DataManager::addItem(ItemId::Cheese, REWARD_CHEESE);
    HttpUtils::getInstance()->saveGameData(SaveType::Items);
    HttpUtils::getInstance()->savePropConsume(channel == VideoChannel::First ? "DunmoroVideo" : "XimoVideo");
}

void MyVedioAds::onNoReward() {
    MessageBox_Tip(gbk("获得奶酪失败"));
}

void MyVedioAds::onRequestFailed() {
    MessageBox_Tip(gbk("请求不到数据"));
}
