#pragma once

// Everything of the platform layer in one include.
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "platform/module.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/tween.h"
