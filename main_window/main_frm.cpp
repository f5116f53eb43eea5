#include "main_frm.h"
