/*
 * Turns a particle file into plain settings, one EmitterData for each entry of its "Emitters"
 * list. Numbers that map straight to a field go through a table; texts, switches, pairs and the
 * shape are read by hand. Nothing here fails: what is absent or unusable leaves a default, and a
 * file without entries gives an empty list.
 */
#include "engine/motion/ParticleData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/Log.h"
#include "base/SearchPaths.h"
#include "engine/motion/Tint.h"

namespace grumbleton::engine {
namespace {

// A new number needs a field in EmitterData and a row here; its default is the field's
// initializer.
constexpr std::pair<const char*, float EmitterData::*> kNumbers[] = {
    {"Opacity", &EmitterData::opacity}, {"FadeIn", &EmitterData::fadeIn},
    {"FadeOut", &EmitterData::fadeOut}, {"StartSize", &EmitterData::startSize},
    {"EndSize", &EmitterData::endSize}, {"Stretch", &EmitterData::stretch},
    {"Delay", &EmitterData::delay},     {"Duration", &EmitterData::duration},
    {"Burst", &EmitterData::burst},     {"Rate", &EmitterData::rate},
    {"Life", &EmitterData::life},       {"Variance", &EmitterData::variance},
    {"Angle", &EmitterData::angle},     {"Spread", &EmitterData::spread},
    {"Speed", &EmitterData::speed},     {"Drag", &EmitterData::drag},
    {"Swirl", &EmitterData::swirl},     {"Tilt", &EmitterData::tilt},
    {"Spin", &EmitterData::spin},
};

// Box has no row, being what a missing or unknown name leaves.
const std::map<std::string, EmitterData::Shape> kShapes = {
    {"border", EmitterData::Shape::Border},
    {"disc", EmitterData::Shape::Disc},
    {"ring", EmitterData::Shape::Ring},
};

EmitterData readEmitter(const Plist& entry) {
    const auto number = [&](const char* key, float fallback = 0) {
        const float value = entry[key].toFloat();
        // Infinities and NaN count as missing, so they don't spread into the motion.
        return entry.contains(key) && std::isfinite(value) ? value : fallback;
    };
    EmitterData emitter;
    for (const auto& [key, field] : kNumbers) {
        // The field's present value is the fallback: without "Opacity" it stays 1, without "Rate"
        // 0.
        emitter.*field = number(key, emitter.*field);
    }
    // Above 1, the factor 1 + random could turn negative, and with it a particle's life or size.
    emitter.variance = std::clamp(emitter.variance, 0.0f, 1.0f);
    emitter.picture = entry["Picture"].text();
    emitter.additive = entry["Additive"].toBool();
    emitter.outward = entry["Outward"].toBool();
    emitter.align = entry["Align"].toBool();
    emitter.startColor = readTint(entry["StartColor"].text());
    emitter.endColor = readTint(entry["EndColor"].text());
    emitter.center = {number("X"), number("Y")};
    emitter.area = {number("Width"), number("Height")};
    emitter.gravity = {number("GravityX"), number("GravityY")};
    if (const auto shape = kShapes.find(entry["Shape"].text()); shape != kShapes.end()) {
        emitter.shape = shape->second;
    }
    return emitter;
}

} // namespace

ParticleData ParticleData::read(const std::string& file) {
    const Plist list = SearchPaths::shared().readPlist(file);
    ParticleData data;
    for (const Plist& entry : list["Emitters"].items()) {
        data.emitters.push_back(readEmitter(entry));
    }
    // A null list is the missing or malformed file, which has been recorded or logged already;
    // this warning is for a file that was read but holds no emitters.
    if (data.emitters.empty() && !list.isNull()) {
        logWarning("the particle file {} has no emitters", file);
    }
    return data;
}

} // namespace grumbleton::engine
