#pragma once

// The factory serves every window now and lives with the controls.
#include "controls/WidgetFactory.h"
