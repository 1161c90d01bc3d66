#include "core/common/failures.h"

namespace velra {

// EAbort is never shown, so its message is only for debugging.
EAbort::EAbort() : Exception("Operation aborted") {}

EVariantError::EVariantError() : Exception("バリアントの型変換が不正です") {}

EZeroDivide::EZeroDivide() : Exception("0 による浮動小数点数除算") {}

EInvalidOp::EInvalidOp() : Exception("不正な浮動小数点数演算命令") {}

EOverflow::EOverflow() : Exception("浮動小数点数のオーバーフロー") {}

}  // namespace velra
