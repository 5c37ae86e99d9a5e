#pragma once

// The kit that every panel is built with. A builder takes the parent, the new object's name and a placement, and
// returns the object:
//
//     Object& panel = Backdrop(canvas, "ShopPanel");
//     Ribbon(panel, "Title", Top(0, 24, 400, 92), "Sweet Shop");
//     RoundButton(panel, "Back", TopLeft(24, 24, 76, 76), Flavors::PLAIN, "back", Hides(panel));
//
//     Object& list = VerticalList(panel, "Offers", Fill(0, 130, 0, 0));
//     Object& offer = Card(ContentOf(list), "Offer", Sized(592, 120));
//     Label(offer, "Name", Left(24, 0, 340, 80), "Glitter", Theme::HEADING_TEXT, Theme::PLUM, TextAlign::Left);
//     Pulse(Pill(offer, "Buy", Right(20, 0, 180, 76), Flavors::GOLD, COIN_ART, "250", [] { Shop::Instance().Buy(); }));
//
//     Object& dialog = Dialog(canvas, "SoldOutDialog", {540, 380}, "Oh no!");
//     Label(BodyOf(dialog), "Message", Fill(), "That one has sold out.");
//     DialogButton(dialog, "OkButton", Flavors::YES, "check", "OK", Hides(dialog));

#include "scene/kit/basics.h"
#include "scene/kit/buttons.h"
#include "scene/kit/dialog.h"
#include "scene/kit/fields.h"
#include "scene/kit/lists.h"
#include "scene/kit/motions.h"
