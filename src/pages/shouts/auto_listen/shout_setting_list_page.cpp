/*
 * Puts a short explanation over a yes and a no button in a low sheet. Agreeing goes through
 * `AutoListen`, which closes the page once the server has accepted; declining closes it at once,
 * without a post or a click event.
 */
#include "pages/shouts/auto_listen/shout_setting_list_page.h"

#include "runtime/nuv/interp.h"

namespace kovira::shouts {

void ShoutSettingListPage::build() {
    Label message = Label("开启后将自动接收并播放喊话Kovira\r\n可随时在设置页中关闭").font(14).color(TEXT_FAINT);
    context_.window().add(VStack{Label("建议开启喊话自动收听").font(TITLE).marginTop(35),
                                 message.lines(2).lineSpacing(2).align(Center).margins(10, 0, 24, 0),
                                 button("开启").color(ACCENT).onTap([this] { autoListen_.switchOn(); }),
                                 button("暂不开启").onTap([this] { context_.navigator().close(); })}
                              .alignChildren(CenterHorizontal)
                              .width(MatchParent));
    autoListen_.logShowPage();
}

// Gives both choices the same size and font. The label comes without an action, which the caller
// adds.
Label ShoutSettingListPage::button(std::string_view title) const {
    return Label(title).font(ROW_TITLE).align(Center).size(buttonWidth(context_), 45);
}

void autoPlaymain(Context& context) {
    nuv::println("ShoutSettingListPage main");
    context.make<ShoutSettingListPage>().build();
}

}  // namespace kovira::shouts
