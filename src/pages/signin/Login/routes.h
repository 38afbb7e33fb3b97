/*
 * Names the routes of the sign-in pages; the phone-number page opens the code page by
 * VERIFY_CODE_LOGIN_ROUTE.
 */
#pragma once

namespace kovira::signin::login {

inline constexpr const char* ONE_KEY_LOGIN_ROUTE = "OneKeyLoginGoto";
inline constexpr const char* SEND_VERIFY_CODE_ROUTE = "SendLoginVerifyCodeGoto";
inline constexpr const char* VERIFY_CODE_LOGIN_ROUTE = "VerifyCodeLoginGoto";

}  // namespace kovira::signin::login
