/*
 * Turns a cutscene file, a JSON array of layers, into a flat list of commands. In each layer, the
 * members named by a frame number hold calls such as "name(a,b);", which are split up and
 * translated through word tables, while their arguments stay text. The list runs layer by layer
 * and by frame within a layer, so it is not in frame order as a whole. An unknown word becomes
 * `Unknown`, but a document of the wrong shape raises an error.
 */
#include "battle/scene_frame.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/files/asset_error.h"
#include "engine/files/files.h"
#include "foundation/string_util.h"

namespace {

template <typename Meaning>
struct Word {
    std::string_view text;
    Meaning meaning;
};

constexpr Word<CutsceneLayer> kLayers[] = {
    {"hero", CutsceneLayer::Hero},
    {"camera", CutsceneLayer::Camera},
    {"basic", CutsceneLayer::Basic},
    {"enemy", CutsceneLayer::Enemy},
    {"Special Object", CutsceneLayer::SpecialObject},
};

constexpr Word<CutsceneCommand> kCommands[] = {
    {"setposition", CutsceneCommand::SetPosition}, {"addflags", CutsceneCommand::AddFlags},
    {"removeflags", CutsceneCommand::RemoveFlags}, {"setanim", CutsceneCommand::SetAnim},
    {"blackout", CutsceneCommand::Blackout},       {"blackin", CutsceneCommand::Blackin},
    {"sendevent", CutsceneCommand::SendEvent},
};

// The spelling must match exactly, capitals and spaces included. An enum used here needs a member
// `Unknown`.
template <typename Meaning, std::size_t Count>
Meaning meaningOf(std::string_view text, const Word<Meaning> (&words)[Count]) {
    const auto word = std::ranges::find(words, text, &Word<Meaning>::text);
    return word == std::end(words) ? Meaning::Unknown : word->meaning;
}

// Of a text such as "name(a,b)".
std::string_view nameOf(std::string_view call) {
    // Without a bracket, find() gives npos and the whole text is the name.
    return call.substr(0, call.find('('));
}

// "setposition(3,4)" gives "3" and "4". Without an opening bracket there are no arguments; without
// a closing one they run to the end of the text.
std::vector<std::string> argumentsOf(std::string_view call) {
    const std::size_t open = call.find('(');
    if (open == std::string_view::npos) return {};
    call.remove_prefix(open + 1);
    return StringUtil::splitStr(call.substr(0, call.find(')')), ",");
}

// The view points into the JSON document and must not outlive it. A member that is absent or not a
// string reads as empty, so a frame count has to be written as a string.
std::string_view textMember(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

// The command texts of a layer by frame number.
std::map<int, std::string_view> framesOf(const rapidjson::Value& layer) {
    const int frameCount = StringUtil::str2Int(textMember(layer, "frameNum"));
    // The map sorts by number, so frame 2 comes before frame 10 wherever they stand in the file.
    // Of two members with the same number the first is kept.
    std::map<int, std::string_view> frames;
    for (const auto& member : layer.GetObject()) {
        const int frame = StringUtil::str2Int(member.name.GetString());
        // Turning the number back into text weeds out the other members, such as "layer", and
        // spellings such as "07". With a frame count of 10, frames 0 to 9 are accepted.
        const bool isFrame = StringUtil::int2Str(frame) == member.name.GetString() && frame >= 0 && frame < frameCount;
        if (isFrame && member.value.IsString()) frames.emplace(frame, member.value.GetString());
    }
    return frames;
}

void appendLayer(const rapidjson::Value& layer, std::vector<SceneFrame>& commands) {
    for (const auto& [frame, text] : framesOf(layer)) {
        std::vector<std::string> calls = StringUtil::splitStr(text, ";");
        if (!calls.empty()) calls.pop_back();  // what follows the last semicolon is no command
        for (const std::string& call : calls) {
            commands.push_back(SceneFrame::create());
            commands.back().setContent(frame, textMember(layer, "layer"), nameOf(call), argumentsOf(call));
        }
    }
}

std::vector<SceneFrame> readCommands(const std::string& path) {
    const std::string text = engine::files::read(path);
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError() || !document.IsArray()) throw engine::AssetError(path, "not a JSON array of layers");

    std::vector<SceneFrame> commands;
    for (const auto& layer : document.GetArray()) {
        if (!layer.IsObject()) throw engine::AssetError(path, "a layer is not an object");
        appendLayer(layer, commands);
    }
    return commands;
}

}  // namespace

void SceneFrame::setContent(int frameNumber, std::string_view layerText, std::string_view commandName,
                            std::vector<std::string> arguments) {
    frame = frameNumber;
    layer = meaningOf(nameOf(layerText), kLayers);
    command = meaningOf(commandName, kCommands);
    args = std::move(arguments);

    const std::vector<std::string> actor = argumentsOf(layerText);
    const bool namesObject = layer == CutsceneLayer::Enemy || layer == CutsceneLayer::SpecialObject;
    // The id is the second argument in the layer's name: "enemy(a,12)" gives 12. Other layers, and
    // names with fewer arguments, get 0.
    objectId = namesObject && actor.size() > 1 ? StringUtil::str2Int(actor[1]) : 0;
}

std::vector<SceneFrame> SceneFrame::createWithSceneFrameFile(const std::string& path) {
    return engine::loadOrReport([&] { return readCommands(path); });
}

std::string SceneFrame::text(std::size_t index) const {
    // An index past the end is allowed, so a caller may ask for an argument that the file left
    // out.
    return index < args.size() ? args[index] : std::string();
}

int SceneFrame::number(std::size_t index) const {
    return StringUtil::str2Int(text(index));
}
