/*
 * Maps each fault kind to a Chinese name and a user hint, both marked for translation in the
 * "CalcFault" context. CalcFault carries that name as its what() text and keeps the kind, so a
 * window can look up the hint and translate both.
 */
#include "numeric/calc_fault.h"

#include <string>

#include "numeric/tr_mark.h"

namespace vantrelo {

std::string_view FaultName(FaultKind kind) {
    switch (kind) {
    case FaultKind::DivisionByZero: return VANTRELO_TR("CalcFault", "除数为零");
    case FaultKind::InvalidOperation: return VANTRELO_TR("CalcFault", "无效运算");
    case FaultKind::Overflow: return VANTRELO_TR("CalcFault", "溢出");
    case FaultKind::TypeMismatch: return VANTRELO_TR("CalcFault", "类型不匹配");
    case FaultKind::InvalidArgument: return VANTRELO_TR("CalcFault", "无效的参数");
    }
    // This is reached only for a value outside the listed enumerators, such as an integer cast to
    // FaultKind. The name then falls back to a generic text, while FaultHint below returns the
    // empty string.
    return VANTRELO_TR("CalcFault", "计算错误");
}

std::string_view FaultHint(FaultKind kind) {
    switch (kind) {
    case FaultKind::DivisionByZero:
        return VANTRELO_TR("CalcFault", "某个参与除法的数值为零：请检查是否有输入框为空、为 0 或不是数字。");
    case FaultKind::InvalidOperation:
        return VANTRELO_TR("CalcFault", "出现了 0 除以 0 这样的运算：请检查是否有多个输入框为空或为 0。");
    case FaultKind::Overflow:
        return VANTRELO_TR("CalcFault", "计算结果太大，超出了可表示的范围：请检查输入的数值是否过大或过小。");
    case FaultKind::TypeMismatch:
        return VANTRELO_TR("CalcFault", "输入框中的内容不是一个数字：请只填写阿拉伯数字。");
    case FaultKind::InvalidArgument:
        return VANTRELO_TR("CalcFault", "出现了负数开平方等没有实数结果的运算：请检查是否输入了负数。");
    }
    return "";
}

// what() holds the untranslated name. A catcher translates it through kind() and kFaultContext.
CalcFault::CalcFault(FaultKind kind)
    : std::runtime_error(std::string(FaultName(kind))), kind_(kind) {}

}  // namespace vantrelo
