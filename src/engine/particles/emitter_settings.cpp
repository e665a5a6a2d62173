/*
 * Turns a particle property list into an EmitterSettings that its users share. The load goes
 * through a cache under the file's full path, and the function handed to that cache parses the
 * list, checks the entries that the rest depends on, and only then loads the texture and fills in
 * the fields.
 */
#include "engine/particles/emitter_settings.h"

#include "engine/files/parsing.h"
#include "engine/files/plist.h"
#include "engine/files/weak_cache.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

EmitterSettings settingsFrom(const Value& entries, const std::string& file) {
    constexpr float ParticleLimit = 10000;
    constexpr int GlOne = 1;
    const auto number = [&](const std::string& key) { return measure(entries[key].asDouble()); };
    // The spread stands under the same key with "Variance" behind it. Keys that break this
    // pattern, such as "sourcePositionVariancex", are spelled out below.
    const auto varied = [&](const std::string& key) { return Varied{number(key), number(key + "Variance")}; };
    // Here the channel comes last: the red of "startColor" is read from "startColorRed" and
    // "startColorVarianceRed".
    const auto color = [&](const std::string& key) {
        const auto channel = [&](const char* name) {
            return Varied{number(key + name), number(key + "Variance" + name)};
        };
        return std::array{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };

    const float most = number("maxParticles");
    const Varied life = varied("particleLifespan");
    const std::string picture = entries["textureFileName"].asString();
    if (most < 1 || most > ParticleLimit) malformed("\"maxParticles\" must be from 1 to ", ParticleLimit);
    // The emission rate below may be divided by this value.
    if (life.base <= 0) malformed("\"particleLifespan\" must be above 0");
    if (picture.empty()) malformed("there is no \"textureFileName\"");

    // Without an "emissionRate" above 0, the rate is the one that keeps the system just full: 200
    // particles that live 4 seconds give 50 a second. A fractional maximum is cut down, 10.7 to
    // 10. A circling particle starts at "maxRadius" and ends at "minRadius".
    return {
        .texture = Texture::load(files::sibling(file, picture)),
        .blend = entries["blendFuncDestination"].asInt() == GlOne ? Blend::Additive : Blend::Normal,
        .mostParticles = static_cast<std::size_t>(most),
        .perSecond = number("emissionRate") > 0 ? number("emissionRate") : most / life.base,
        .duration = number("duration"),
        .life = life,
        .angle = varied("angle"),
        .x = {number("sourcePositionx"), number("sourcePositionVariancex")},
        .y = {number("sourcePositiony"), number("sourcePositionVariancey")},
        .startSize = varied("startParticleSize"),
        .endSize = varied("finishParticleSize"),
        .startSpin = varied("rotationStart"),
        .endSpin = varied("rotationEnd"),
        .startColor = color("startColor"),
        .endColor = color("finishColor"),
        .circles = entries["emitterType"].asInt() == 1,
        .gravity = {number("gravityx"), number("gravityy")},
        .speed = varied("speed"),
        .outwardPull = {number("radialAcceleration"), number("radialAccelVariance")},
        .sidewaysPull = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
        .startRadius = varied("maxRadius"),
        .endRadius = varied("minRadius"),
        .turnPerSecond = varied("rotatePerSecond"),
    };
}

}  // namespace

std::shared_ptr<const EmitterSettings> EmitterSettings::load(const std::string& plistFile) {
    static WeakCache<const EmitterSettings> known;
    return known.get(files::fullPath(plistFile), [&] {
        try {
            return std::make_shared<const EmitterSettings>(settingsFrom(readPlist(plistFile), plistFile));
        } catch (const FormatError& error) {
            // The header promises AssetError, so a format error is passed on as one, together with
            // the file it came from.
            throw AssetError(plistFile, error.what());
        }
    });
}

}  // namespace engine
