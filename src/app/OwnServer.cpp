/*
 * Gathers the options for the server that runs inside the game; the token is drawn anew on each
 * call, so the result must be kept to know it.
 */
#include "app/OwnServer.h"

#include "catalogue/Catalogue.h"

#include <QRandomGenerator>

namespace kinetra {

server::Options ownServerOptions(const QString& folder)
{
    // Eight numbers of 32 bits make 32 bytes, which become 64 hex digits.
    std::array<quint32, 8> token{};
    QRandomGenerator::system()->generate(token.begin(), token.end());

    return {.database = folder + "/server.sqlite",
            .apiToken = QByteArray(reinterpret_cast<const char*>(token.data()), sizeof token).toHex(),
            .refusesWebPages = true,
            .goods = server::shopGoods(shippedCatalogue())};
}

} // namespace kinetra
