/*
 * Stands between the game and the web client and renews a lost login unseen. A request refused for
 * want of a login is held back, the saved login is sent once for all that wait, and each is then
 * repeated. If the login cannot be renewed, the callers get their refusals and later ones are
 * passed on without a new attempt. Its own requests go through the direct platform, so they do not
 * pass through send() again.
 */
#include "shell/LoginKeeper.h"

#include "shell/AccountAPI.h"
#include "shell/Replies.h"
#include "shell/SavedLogin.h"

#include <QPointer>

namespace kinetra {
namespace {

Platform withWeb(const Platform& platform, WebClient& web)
{
    return {platform.settings,      platform.clock,   platform.random,  web,
            platform.preferences,   platform.secrets, platform.speaker, platform.device,
            platform.notifications, platform.adverts};
}

} // namespace

LoginKeeper::LoginKeeper(const Platform& platform) : m_direct(platform), m_kept(withWeb(platform, *this)) {}

void LoginKeeper::send(const WebRequest& request, Callback onReply)
{
    // Account and login count are noted at sending, to tell later whether either has changed while
    // the request was out.
    const Call call{request, std::move(onReply), SavedLogin(m_direct).id(), m_logins};
    forward(request, [this, call](const WebReply& reply) {
        // Compared by its ending because the target has a path in front of the script's name.
        const bool isLogin = call.request.target.endsWith(AccountAPI::loginScript);
        if (isLogin && reply.ok()) {
            ++m_logins;
            m_hopeless = false;
        }
        if (!isLogin && reply.wantsLogin() && !call.account.isEmpty())
            recover(call, reply);
        else
            call.onReply(reply);
    });
}

void LoginKeeper::forward(const WebRequest& request, Callback onReply)
{
    // The guard drops replies that arrive after the keeper is gone, as the callbacks use it.
    m_direct.web.send(request, [alive = QPointer(this), onReply = std::move(onReply)](WebReply reply) {
        if (alive)
            onReply(std::move(reply));
    });
}

void LoginKeeper::recover(const Call& call, const WebReply& refusal)
{
    const SavedLogin saved(m_direct);
    // The player has changed accounts or signed out since, so the request must not be repeated
    // under another login.
    if (call.account != saved.id() || saved.username().isEmpty())
        return call.onReply(refusal);
    if (m_hopeless || !saved.isForThisServer())
        return giveUp(call, refusal);
    // A request sent at count 3 and refused when the count is 4 missed a renewal, so repeating it
    // is enough.
    if (call.logins != m_logins)
        return repeat(call, refusal);

    m_waiting.emplace_back(call, refusal);
    // Only the first to wait sends the login; those that join meanwhile share its answer.
    if (m_waiting.size() == 1) {
        const AccountAPI::LoginInfo login{saved.username(), saved.password()};
        forward(WebApi::postRequest(AccountAPI::loginScript, toJson(login)),
                [this](const WebReply& reply) { loginAnswered(reply); });
    }
}

void LoginKeeper::loginAnswered(const WebReply& reply)
{
    const auto account = reply.ok() ? readRecord<AccountAPI::PlayersID>(reply.body) : std::nullopt;
    const bool isSameAccount = account && QString::number(account->ID) == SavedLogin(m_direct).id();
    // The name may be another account's by now, or the player may have signed out meanwhile.
    if (account && !isSameAccount)
        forgetLogin();
    if (isSameAccount) {
        SavedLogin(m_direct).keepToThisServer();
        ++m_logins;
    }

    // The queue is emptied before the callbacks run, so a request refused during them starts a new
    // round. An unanswered login is reported as not reached and leaves m_hopeless alone, so the
    // next refusal tries again.
    for (const auto& [call, refusal] : std::exchange(m_waiting, {})) {
        if (isSameAccount)
            repeat(call, refusal);
        else if (reply.isUnanswered())
            call.onReply({.outcome = WebReply::Outcome::NotReached,
                          .error = reply.error,
                          .untrusted = reply.untrusted});
        else
            giveUp(call, refusal);
    }
}

void LoginKeeper::repeat(const Call& call, const WebReply& refusal)
{
    if (call.account != SavedLogin(m_direct).id())
        return call.onReply(refusal);
    forward(call.request, [this, call](const WebReply& reply) {
        // A second refusal is final, which keeps a request from circling between login and repeat.
        if (reply.wantsLogin())
            giveUp(call, reply);
        else
            call.onReply(reply);
    });
}

void LoginKeeper::giveUp(const Call& call, const WebReply& refusal)
{
    // Stops further renewals until a login passing through send() succeeds.
    m_hopeless = true;
    // Level and gems go up at every loss of focus, which is no moment for a notice.
    if (call.request.method != "PUT")
        loginLost.fire();
    call.onReply(refusal);
}

} // namespace kinetra
