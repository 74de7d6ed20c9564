#pragma once
// A rule of the tuning room that reaches up into the operation room.
#include "operation/one_bang.h"
#include "field/coil_field.h"
