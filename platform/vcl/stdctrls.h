#pragma once
// The class library's standard controls, as its StdCtrls unit offers them.
#include "platform/vcl/stdctrls_button.h"
#include "platform/vcl/stdctrls_edit.h"
#include "platform/vcl/stdctrls_label.h"
#include "platform/vcl/stdctrls_memo.h"
