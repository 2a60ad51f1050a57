#pragma once

// All that a screen is built of. A builder adds a child to the node that it is given and returns it, centred, for the
// caller to place:
//
//     ui::Screen(root, SortingLayer::Popup);
//     const Node window = ui::Window(root, "ui.NoLife_Title", {560, 520});
//     ui::Paragraph(window, "ui.NoLife_Body", {460, 160}).At({0, 60});
//     root.Add<NoLifeWindow>().Btn_WatchMovie = ui::PrimaryButton(window, "ui.NoLife_Watch").At({0, -140});
#include "content/anim.h"
#include "content/ui/basics.h"
#include "content/ui/buttons.h"
#include "content/ui/controls.h"
#include "content/ui/screen.h"
#include "content/ui/style.h"
#include "content/ui/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "framework/sorting_layer.h"
