ui->averageHeartRateLabel->setText(text);
printer.setDocName(QStringLiteral("Zorvan"));
