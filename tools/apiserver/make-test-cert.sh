#!/usr/bin/env bash
# Makes a self-signed certificate for a local HTTPS API server:
#   make-test-cert.sh DIR   ->  DIR/cert.pem and DIR/key.pem (valid 30 days)
# The certificate names 127.0.0.1 and localhost, so a client that verifies the peer
# against this certificate (libcurl CURLOPT_CAINFO, httplib set_ca_cert_path) accepts it.
set -euo pipefail
dir=${1:?usage: make-test-cert.sh DIR}
mkdir -p "$dir"
openssl req -x509 -newkey rsa:2048 -nodes -days 30 \
  -keyout "$dir/key.pem" -out "$dir/cert.pem" \
  -subj "/CN=127.0.0.1" \
  -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" 2>/dev/null
chmod 600 "$dir/key.pem"
