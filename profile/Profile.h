#pragma once

// Settings persistence: the profile store and the dialogs that remember their
// choices. Headers are included when present.
#include "profile/CVxProfileItem.h"
#include "profile/CVxProfileStrBase.h"
#include "profile/CVxProfileString.h"
#include "profile/CVxProfileInt.h"
#include "profile/CVxProfileFloat.h"
#include "profile/CVxProfileBool.h"
#include "profile/CVxProfileWordArray.h"
#include "profile/CVxProfileBin.h"
#include "profile/CVxProfile.h"
#include "profile/CVxProfileAppInfo.h"
#include "profile/CVxProfileExplorer.h"
