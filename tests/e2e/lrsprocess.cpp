#include "lrsprocess.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QThread>

LrsProcess::LrsProcess()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    port = probe.serverPort();
}

LrsProcess::~LrsProcess()
{
    node.terminate();
    node.waitForFinished(10000);
}

bool LrsProcess::start()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *setting : {"AUTH_REPO=test", "EVENTS_REPO=test", "MODELS_REPO=memory",
                                "STORAGE_REPO=memory", "WINSTON_CONSOLE_LEVEL=error"})
        env.insert(QString(setting).section('=', 0, 0), QString(setting).section('=', 1));
    env.insert("EXPRESS_PORT", QString::number(port));
    node.setProcessEnvironment(env);
    node.setWorkingDirectory(folder.path());
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    node.start("node", {CURAVANT_LRS_DIR "/node_modules/xapi-statements/dist/index.js"});
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        int status = 0;
        get("about", status);
        if (status == 200)
            return true;
        if (waited.elapsed() > 90000 || node.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(200);
    }
}

QString LrsProcess::endpoint() const
{
    return QString("http://127.0.0.1:%1/xAPI/").arg(port);
}

QJsonArray LrsProcess::statements(const QString &registration)
{
    int status = 0;
    const QByteArray answer = get("statements?limit=500&registration=" + registration, status);
    return QJsonDocument::fromJson(answer).object().value("statements").toArray();
}

QByteArray LrsProcess::get(const QString &resource, int &status)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(endpoint() + resource));
    request.setRawHeader("X-Experience-API-Version", "1.0.3");
    request.setRawHeader("Authorization", "Basic cmVhZGVyOnJlYWRlcg=="); // reader:reader
    request.setTransferTimeout(30000);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return reply->readAll();
}
