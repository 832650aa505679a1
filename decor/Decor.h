#pragma once

// Decorated controls: the style attribute language and its rounded panel, and
// the bitmap text button configured through its caption.
#include "decor/BmpTextFlagParser.h"
#include "decor/BmpTextFlags.h"
#include "decor/CBmpTextButton.h"
#include "decor/CVxRoundCorner.h"
#include "decor/ColourNames.h"
#include "decor/DrawRoundCorner.h"
#include "decor/RoundCornerStyle.h"
#include "decor/StyleParser.h"
