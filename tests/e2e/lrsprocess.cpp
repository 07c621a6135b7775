#include "lrsprocess.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>

LrsProcess::LrsProcess()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    port = probe.serverPort();
}

LrsProcess::~LrsProcess()
{
    server.closeWriteChannel();
    if (!server.waitForFinished(30000))
        server.kill();
}

bool LrsProcess::start()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CURAVANT_LRS_DIR", CURAVANT_LRS_DIR);
    server.setProcessEnvironment(env);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start("python3", {CURAVANT_SOURCE_DIR "/tools/lrs/lrsserver.py", QString::number(port)});
    return server.waitForReadyRead(100000) && server.readLine().trimmed() == "up";
}

QJsonArray LrsProcess::statements(const QString &registration) const
{
    QNetworkAccessManager network;
    QNetworkRequest request(endpoint() + "statements?limit=500&registration=" + registration);
    request.setRawHeader("X-Experience-API-Version", "1.0.3");
    request.setRawHeader("Authorization", "Basic cmVhZGVyOnJlYWRlcg=="); // reader:reader
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return QJsonDocument::fromJson(reply->readAll()).object().value("statements").toArray();
}
