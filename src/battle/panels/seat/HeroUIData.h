/*
 * Gathers the pictures, offsets, scales and z orders from which the seat components build a panel.
 * SeatPart uses an entry's z order twice: for the drawing order, and to choose which of the
 * panel's nodes becomes the parent. An entry without a picture gives just the place, and the
 * component brings its own node. Parts that share a parent and a z order are drawn in the order in
 * which they are added.
 */
#pragma once

#include "widgets/UIData.h"

namespace grumbleton {

/// Where the parts of a seat panel lie, measured from its hero point. The z orders keep pictures
/// of one sheet, and labels of one font, together where they do not overlap.
struct HeroUIData {
    // A z order of 0 lies below the still parts' range, so the glow is added to the panel itself.
    UIData glow{.picture = "gameui_playerregion_outsideglow.png", .offset = {-6, -20}, .z = 0};
    UIData frontRim{.picture = "gameui_playerregion_hoop01.png", .offset = {-6, -20}, .z = 2};
    UIData nameBar{.picture = "gameui_playerregion_namebg.png", .offset = {-6, 60}, .z = 12};
    UIData hand{
        .picture = "gameui_playerregion_hand.png", .offset = {-15, -106}, .scale = 1.5F, .z = 13};
    UIData health{
        .picture = "gameui_sequence_hp_a.png", .offset = {-61, -96}, .scale = 1.2F, .z = 20};
    UIData roleBackground{
        .picture = "gameui_icon_playerregion_role_bg.png", .offset = {-66, -36}, .z = 999};
    UIData judgeCards{.offset = {52, 24}, .z = 50};

    UIData rageRim{.picture = "gameui_playerregion_hoop02.png", .offset = {-6, -20}, .z = 7};
    UIData ragePipe{.picture = "gameui_ragepipe_unactivated.png", .offset = {54.5, -38}, .z = 10};
    UIData rageFill{.picture = "rage_h0001.png", .offset = {54.5, -38}, .z = 10};
    UIData rageButton{
        .picture = "gameui_icon_playerregion_rageskillimgae_off.png", .offset = {32, -98}, .z = 12};
    UIData rageIcon{.offset = {30, -94}, .scale = 0.4F, .z = 14};
    UIData unknownRageSkill{
        .picture = "rageskillimgae_unknown.png", .offset = {30, -94}, .scale = 0.4F, .z = 100};

    UIData weaponBacking{.picture = "icon_equipsmall_bga.png", .offset = {-25, -69}, .z = 10};
    UIData armourBacking{.picture = "icon_equipsmall_bgb.png", .offset = {25, -54}, .z = 10};
    // Same place and z order as its backing, which is created first and so stays behind the icon.
    UIData weapon{.offset = {-25, -69}, .z = 10};
    UIData armour{.offset = {25, -54}, .z = 10};
    UIData offensiveHorse{.offset = {-78, 1}, .z = 10};
    UIData defensiveHorse{.offset = {-64, 31}, .z = 10};

    UIData dying{.offset = {-16, 31}, .z = 500};
    UIData trusteeship{
        .picture = "gameui_icon_playerregion_hosts.png", .offset = {-8, -17}, .z = 500};
    UIData offline{
        .picture = "gameui_icon_playerregion_offline.png", .offset = {-8, -17}, .z = 500};
    UIData deathLabel{.offset = {0, 14}, .z = 13};
};

// SeatEquipment keeps pointers to entries in here, so this object must outlive the panels.
inline const HeroUIData kSeatLayout;

} // namespace grumbleton
