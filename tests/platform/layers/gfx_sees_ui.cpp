#include "platform/ui/WindowApi.h"
