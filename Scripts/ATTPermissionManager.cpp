#include "Scripts/ATTPermissionManager.h"
